// Start-up of every program built here. DOS enters with CS:IP and SS:SP taken from the MZ
// header, where SS is the data segment, and DS = ES = the program segment prefix.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    mov %ds, %bx
    mov %ss, %ax
    mov %ax, %ds
    mov %ax, %es
    // The compiled code addresses the stack through ESP: its high word must be zero.
    movzwl %sp, %esp
    cld
    // DOS does not clear the memory beyond the load image.
    mov $__bss_start, %di
    mov $__bss_end, %cx
    sub %di, %cx
    xor %al, %al
    rep stosb
    mov %bx, dos_psp_segment
    calll main
    mov $0x4c, %ah
    int $0x21

    .section .bss.dos_psp_segment, "aw", @nobits
    .globl dos_psp_segment
    .p2align 1
dos_psp_segment:
    .skip 2
