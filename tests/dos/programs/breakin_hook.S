// The resident timer hook of BREAKIN; its state sits in the code segment.
    .code16
    .section .text.breakin_hook, "ax"

countdown: .word 0
which:     .byte 0
    .p2align 1
saved_1c:  .long 0

hook:
    cmpw $0, %cs:countdown
    je 2f
    decw %cs:countdown
    jnz 2f
    // A key typed just before the break, which the program must discard.
    push %ax
    push %cx
    mov $0x05, %ah
    mov $0x2d78, %cx
    int $0x16
    pop %cx
    pop %ax
    cmpb $0x23, %cs:which
    je 1f
    int $0x1b
    jmp 2f
1:  int $0x23
2:  ljmp *%cs:saved_1c

// BreakInArm(ticks, vector), called from the compiled code.
    .globl BreakInArm
BreakInArm:
    movl 4(%esp), %eax
    mov %ax, %cs:countdown
    movl 8(%esp), %eax
    mov %al, %cs:which
    pushl %ebx
    pushl %esi
    mov $0x1c, %al
    mov $hook, %dx
    mov $saved_1c, %si
    call dos_save_and_set_vector
    popl %esi
    popl %ebx
    retl
